#pragma once

// Removes the folder nazwa inside the folder open as rodzic, with all it holds, walking with
// folder descriptors: a tree deeper than a path can name goes as well.
void UsunPrzezDeskryptory(int rodzic, const char* nazwa);
