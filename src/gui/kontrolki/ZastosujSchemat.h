#pragma once

class QWidget;
class TZmieniaczKolorow;

// Paints a window with the colour scheme: the window and its panels get the background
// shades of their roles, text-entry fields and the tree the field colours, splitters their
// colour, and captions on panels the text colour of their panel. Labels elsewhere and
// buttons keep their own colours.
void ZastosujDo(const TZmieniaczKolorow& zmieniacz, QWidget* korzen);
// The same with the program's scheme.
void ZastosujDo(QWidget* korzen);
