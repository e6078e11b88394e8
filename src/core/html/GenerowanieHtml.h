#pragma once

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
// everything below it when recursive) and the end. A failure is shown to the user once
// (a photo that cannot be copied, a recipe that cannot be read, a write that fails) and
// leaves no document behind; false then.
bool GenerujHTML(TDruk& druk, const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly,
                 bool rekurencyjnie, const QString& plik);
bool GenerujHTML(TDruk& druk, const DrzewoPrzepisow& drzewo, const std::vector<int>& wezly,
                 bool rekurencyjnie, QIODevice& wyjscie);
