// The GUI library's signal response: the program registers a flag that its
// signal handler raises and a function that the library's event waits call, on the main
// thread, whenever they find the flag raised.
#pragma once

#include <csignal>

// Registers the flag and the response function (the program's signal sheet).
void Put_Signal_Response_to_Event_Loop(volatile std::sig_atomic_t* flag, void (*response)());

// Called by every event wait of the library: runs the response when the flag is raised.
// Returns 1 when it ran the response, else 0.
int QWT_Check_Signal_Response();
