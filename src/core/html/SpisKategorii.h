#pragma once

#include <QString>
#include <QUrl>

class DrzewoPrzepisow;

// The preview page of a category lists its subcategories and recipes, each a link that
// selects it in the tree. The links point at the page itself with the item key in the query
// ("?wezel=..."), so the reading view tells them from any link a recipe text may hold.

// The list after the category's heading, in the tree's order; empty for a category with
// nothing in it.
QString SpisKategorii(const DrzewoPrzepisow& drzewo, int kategoria);
// The address of the link to the node with this item key, relative to the page.
QString OdnosnikWezla(const QString& klucz);
// The item key such a link of the page strona selects; empty for any other address.
QString KluczOdnosnika(const QUrl& adres, const QUrl& strona);
