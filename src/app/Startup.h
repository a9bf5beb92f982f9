#pragma once

// The program's start: single-instance guard, splash, data module, main window,
// message loop, and a clean exit.
int runSports(int argc, char *argv[]);

class QApplication;

// The application's name, fonts and Qt's own Korean texts (standard buttons, file
// and print dialogs). No display name is set: Qt would append it to every window
// caption. Returns false when the Korean catalogue could not be loaded.
bool ConfigureApplication(QApplication &app);
