#pragma once

#include <QString>

// Folder of the files the program ships (language files, styles, help), ending with a
// separator: beside the executable when they are there, else the installed data folder.
QString FolderZasobow();
