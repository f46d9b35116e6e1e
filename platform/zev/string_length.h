// The report-layout library's printed length of a report text.
#pragma once

// Printed characters of a report text: the two-byte switches 0xCE + character count nothing,
// and a parameter group 0xCE '{' ... '}' (a rule under a table row " ╬{╬L 0 -1 -1 1 1 }", a
// framed group " ╬{╬R1280}") counts nothing up to and including its closing brace; the blank in
// front of a group is an ordinary character. An unclosed group runs to the end of the text.
// Null counts 0.
int MT_String_Length(const char* text);
