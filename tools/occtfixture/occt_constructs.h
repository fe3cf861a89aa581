// The STEP fixtures of the constructs beyond plain solids, built with OpenCASCADE: a solid with
// voids beside a plain solid, a nested assembly using its components more than once, faces on
// offset surfaces, edges on hyperbolas and parabolas, and a file of a surface model only.
#pragma once
#include <string>

// Writes the files into the folder; false (naming the file on stderr) when one cannot be written.
bool WriteConstructFixtures(const std::string& folder);
