// Automatic extremisation rules: in place of recomputing a check's standard rules, one standard
// Eurocode rule of the ultimate limit state per design situation that the actions call for
// (persistent and transient, accidental, snow as an accidental action for the North German
// lowland, earthquake). Switched on by bit 0x20 of the manager's option word, which starts at
// 0x1f (off) and which no operation of this program changes.
#pragma once

#include "checks/eingabe_nachweis.h"

inline constexpr int MANAGER_OPTION_AUTO_EXTREMIERUNG = 0x20;
// Bits of the rest setting (`NachweisEinstellungen::rest`) choosing the automatic rules.
enum AutoExtremierungBit { AUTO_STAENDIG = 1, AUTO_AUSSERGEWOEHNLICH = 2, AUTO_SCHNEE = 4, AUTO_ERDBEBEN = 8 };

int Get_Nachweis_Manager_Optionen();
void Set_Nachweis_Manager_Optionen(int optionen);

// 1 when the refresh makes the automatic rules of the check in place of its standard rules:
// option bit 0x20, a check type with situation declared 1, rule declared 2 and calculation
// mode bit 1, none of the types 43, 81, 82, 224, and a rest setting other than 0.
int Auto_Extremierungen_Gate(const EingabeNachweis* nachweis);

// Removes the check's standard rules and makes the automatic ones chosen by the rest setting
// (earthquake, snow, accidental, persistent; each new one at the front of the list), then
// numbers all rules in list order from 1. The action selection keeps the flags of the last
// rule considered.
void Create_Auto_Extremierungen(EingabeNachweis* nachweis);
