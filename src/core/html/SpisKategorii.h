#pragma once

#include <QString>
#include <QUrl>

class DrzewoPrzepisow;

// The preview page of a category lists its subcategories and recipes, each a link that
// selects it in the tree. The links point at the preview page itself with the item key in
// the query, so the reading view tells them from any link a recipe text may hold.

// The list after the category's heading, in the tree's order; empty for a category with
// nothing in it.
QString SpisKategorii(const DrzewoPrzepisow& drzewo, int kategoria);
// The address of the link to the node with this item key.
QString OdnosnikWezla(const QString& klucz);
// The item key such a link selects; empty for any other address.
QString KluczOdnosnika(const QUrl& adres);
