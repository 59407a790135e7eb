#include "processor/Tarvo3AudioProcessor.h"

// User folders, factory presets and preferences. (Minimal for now.)

void Tarvo3AudioProcessor::initialiseUserFolders() {}
void Tarvo3AudioProcessor::loadPreferences() {}
void Tarvo3AudioProcessor::savePreferences() {}
