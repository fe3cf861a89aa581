// The facade's settings of the image-based CSG display, which the process-wide display holds.
#include "CCSGEngine.h"
#include "CMRISO13584.h"

int CMRISO13584::CSGDrawMode() const { return GetCSGDrawMode(); }

void CMRISO13584::CSGDrawMode(int mode) { SetCSGDrawMode(mode); }

void CMRISO13584::WinWidth(int width) { SetCSGWindowWidth(width); }

void CMRISO13584::WinHeight(int height) { SetCSGWindowHeight(height); }

void CMRISO13584::ProgressCallback(void (*callback)(int, int, int)) { SetCSGProgressCallback(callback); }
