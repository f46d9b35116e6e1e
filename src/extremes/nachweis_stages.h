// Stage callbacks of the extremisation of a design check (`NachweisStages`): the host's view of
// every step of the driver (extremisation_driver.h). Thirteen words, each a callback or null;
// word 10 (`user`) is data handed to every callback. "index" is the variant index of the run
// (-1 in this program). Every callback returns non-zero for success; 0 fails the stage, and the
// driver records the failure as the stage's name followed by the check number.
#pragma once

struct ExtremierungResult;
struct LastkollektivResult;
struct LkGruppeResult;
struct NachweisDaten;
struct NachweisResult;
struct NwExtremierung;
struct NwLastkollektiv;
struct NwLkGruppe;
struct NwNachweis;

struct NachweisStages {
  // 0
  int (*Init_Nachweis)(NachweisDaten* nwdata, NwNachweis* check, void* user, int index);
  // 1, 2
  int (*Init_Extremierung)(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation, void* user,
                           int index);
  int (*Exit_Extremierung)(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                           ExtremierungResult* result, void* user, int index);
  // 3, 4
  int (*Init_Lastkollektiv)(NachweisDaten* nwdata, NwNachweis* check, NwLastkollektiv* load_collective,
                            void* user, int index);
  int (*Exit_Lastkollektiv)(NachweisDaten* nwdata, NwNachweis* check, NwLastkollektiv* load_collective,
                            LastkollektivResult* result, void* user, int index);
  // 5; 6 answers 0 to skip the load collective without a message
  int (*Init_LastkollektivGruppe)(NachweisDaten* nwdata, NwNachweis* check, NwLkGruppe* lk_group, void* user,
                                  int index);
  int (*Init_LastkollektivGruppenLastkollektiv)(NachweisDaten* nwdata, NwNachweis* check, NwLkGruppe* lk_group,
                                                NwLastkollektiv* load_collective, void* user, int index);
  // 7, 8
  int (*Exit_LastkollektivGruppenLastkollektiv)(NachweisDaten* nwdata, NwNachweis* check, NwLkGruppe* lk_group,
                                                NwLastkollektiv* load_collective, LastkollektivResult* result,
                                                void* user, int index);
  int (*Exit_LastkollektivGruppe)(NachweisDaten* nwdata, NwNachweis* check, NwLkGruppe* lk_group,
                                  LkGruppeResult* result, void* user, int index);
  // 9
  int (*Exit_Nachweis)(NachweisDaten* nwdata, NwNachweis* check, NachweisResult* result, void* user, int index);
  // 10
  void* user;
  // 11, 12: an extremisation made of sub-extremisations, as a whole
  int (*Init_ExtremierungTotal)(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                                void* user, int index);
  int (*Exit_ExtremierungTotal)(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                                NachweisResult* result, void* user, int index);
};
