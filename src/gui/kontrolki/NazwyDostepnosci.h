#pragma once

class QWidget;

// True for the widgets a person operates: buttons, fields, lists, trees, progress bars and
// anything that shows a hand cursor to be clicked. Parts of another control (a field's
// clear button, a spin box's editor) are not controls of their own.
bool JestKontrolka(const QWidget* w);

// Gives every control below the root that still has no accessible name the words a sighted
// person reads on or beside it: a button's text or hint, a field's label (its buddy), else
// the field's placeholder or hint. Explicit names are left alone.
void UzupelnijNazwyDostepnosci(QWidget* korzen);
