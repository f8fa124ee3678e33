#pragma once

// Registers the program's classes as QML types under "Quillmar.Types" 1.0 (and "Quillmar.Models" 1.0), and
// applies the program's style (below). Called once by start-up and by tests that load QML documents, before
// the first document is created.
void registerQmlTypes();

// The look of the program's controls: the Qt Quick Controls style and the text rendering. Start-up applies it
// before any document is loaded, and so do tests that load documents, so that what a test draws (a
// screenshot) looks as the program does. Call before the first document is created.
void applyProgramStyle();
