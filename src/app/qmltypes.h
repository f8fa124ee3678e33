#pragma once

// Registers the program's classes as QML types under "Quillmar.Types" 1.0 (and "Quillmar.Models" 1.0).
// Called once by start-up and by tests that load QML documents.
void registerQmlTypes();
