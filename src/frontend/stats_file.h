#pragma once

// The lifetime statistics are kept in stats.txt, as a report for people to read.

namespace umberlok {

void scrReadStats();

// Does nothing before they have been read, so that it never replaces a player's history with zeros.
void scrWriteStats();

}  // namespace umberlok
