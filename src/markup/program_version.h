// The version text of an installed program, from "%EXEC%\<name>\VERSION".
#pragma once

// The version text, or null without "EXEC" or without the file. The first line (at most 255
// characters, without its line end) is the text; in every further line each '<' makes the two
// characters after it replace the last two characters of the text. The buffer is the
// process's one (256 characters), valid until the next call.
const char* Read_Programm_Version(const char* program_folder);
