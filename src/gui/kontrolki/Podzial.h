#pragma once

class QSplitter;

// Gives the panel the size along its splitter of two, the neighbour taking the rest.
void UstawWSplitterze(QSplitter* splitter, int indeks, int rozmiar);
