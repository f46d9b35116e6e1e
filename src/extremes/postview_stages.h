// The post-view work of the default stages of a run over a design-check group: per
// extremisation, load collective and load-collective group of a design check one post-view file
// of its result rows ("X", "N", "G" + number + ".PVW"), per design check its summary ("T") and
// the index file ("A") that lists them, and "BEMS.PVW" with the rows of the group result. Each
// file is let through by the post-view hook of the run (slot 46 of `AppextrCallbacks`: bit 0 of
// its answer means the host took care of it); the wall's hook takes care of every kind, so a
// wall's run writes none of them. A file that cannot be opened is skipped without a message.
#pragma once

struct ExtremierungResult;
struct LastkollektivResult;
struct LkGruppeResult;
struct NachweisDaten;
struct NachweisGruppeResult;
struct NachweisResult;
struct NwExtremierung;
struct NwLastkollektiv;
struct NwLkGruppe;
struct NwNachweis;

// Slots of `AppextrCallbacks` the post-view work consults (each optional).
inline constexpr int APPEXTR_NODE_COLUMNS = 4;    // (code, key, out count, out columns)
inline constexpr int APPEXTR_POINT_COLUMNS = 5;   // (code, key, out count, out columns)
inline constexpr int APPEXTR_FLAG_WARNING = 42;   // (point number, values, flag word, check, kind name, item) -> handled
inline constexpr int APPEXTR_SECTION_NUMBER = 43;  // (kind, nwdata) -> number of an index section
inline constexpr int APPEXTR_POSTVIEW_LABEL = 45;  // as `Postview_Label_Default`

// Column codes passed to the column hooks, by file kind.
inline constexpr int POSTVIEW_CODE_GROUP = 8;
inline constexpr int POSTVIEW_CODE_EXTREMIERUNG = 7;
inline constexpr int POSTVIEW_CODE_LASTKOLLEKTIV = 6;
inline constexpr int POSTVIEW_CODE_NACHWEIS = 15;
inline constexpr int POSTVIEW_CODE_LKGRUPPE = 14;

struct PostviewColumn;
using Appextr_Columns_Hook = int (*)(int code, int key, int* count, const PostviewColumn** columns);
using Appextr_Flag_Warning_Hook = int (*)(int point_number, const float* values, int flags, int check_number,
                                          const char* kind_name, int item_number);
using Appextr_Section_Number_Hook = int (*)(int kind, NachweisDaten* nwdata);

// Flag bit of a row that asks for the warning of a point.
inline constexpr int POSTVIEW_FLAG_WARNING = 0x10000000;

// Start of a design check: an index file still open is closed; the check's index file "A..."
// is opened when the hook lets it through and the run writes its first pass.
void Postview_Init_Nachweis(NachweisDaten* nwdata, NwNachweis* check);
// End of an extremisation (`total`: the working result of the design check, a `NachweisResult`,
// in place of an `ExtremierungResult`), a load collective and a load-collective group: the file
// of the item with its point rows and the warnings of flagged points, entered in the index file.
// A sub-extremisation or a missing one gets no file.
void Postview_Exit_Extremierung(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                                const ExtremierungResult* result);
void Postview_Exit_ExtremierungTotal(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                                     const NachweisResult* result);
void Postview_Exit_Lastkollektiv(NachweisDaten* nwdata, NwNachweis* check, NwLastkollektiv* load_collective,
                                 const LastkollektivResult* result);
void Postview_Exit_LastkollektivGruppe(NachweisDaten* nwdata, NwNachweis* check, NwLkGruppe* lk_group,
                                       const LkGruppeResult* result);
// End of a design check: the sections of the index file are closed, the summary "T..." is
// written and entered, and the index file is ended and closed.
void Postview_Exit_Nachweis(NachweisDaten* nwdata, NwNachweis* check, const NachweisResult* result);
// "BEMS.PVW" with the rows of the group result.
void Postview_Group_Summary(const NachweisGruppeResult* group_result);

// Closes an open index file without ending it (tests, and a run's recovery).
void Reset_Postview_Stages();
