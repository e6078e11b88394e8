#pragma once

#include "teksty/BladOperacji.h"

#include <QString>

#include <vector>

class DrzewoPrzepisow;
class QIODevice;
class TDruk;

// Names of the files the commands write.
inline const QString PlikPodgladu = QStringLiteral("podgladtemp.html");
inline const QString PlikWydruku = QStringLiteral("printtemp.html");
inline const QString FolderKopiiObrazkow = QStringLiteral("pic_files");

// Where an export into this file copies its photos: "pic_files" beside it.
QString FolderObrazkowDla(const QString& plikHtml);

// One document with the builder's settings as they are: the head, each node (with
// everything below it when recursive) and the end. The first failure (a photo that cannot
// be copied, a recipe that cannot be read, a write that fails) ends it, leaves no document
// behind and is returned.
Wynik GenerujHTML(TDruk& druk, const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly,
                  bool rekurencyjnie, const QString& plik);
Wynik GenerujHTML(TDruk& druk, const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly,
                  bool rekurencyjnie, QIODevice& wyjscie);
