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
// A text field again after it became read-only or writable: a read-only one wears the
// shade of the panels, a writable one the field colour.
void ZastosujDoPola(QWidget* pole);
