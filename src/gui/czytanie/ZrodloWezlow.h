#pragma once

class DrzewoPrzepisow;

// What reading mode, printing and export need of the tree window: the cookbook's tree and
// the node selected in it. The tree window answers; tests give a tree of their own.
class ZrodloWezlow {
public:
    virtual ~ZrodloWezlow() = default;
    virtual const DrzewoPrzepisow& Drzewo() const = 0;
    // The selected node; -1 when none is.
    virtual int WybranyWezel() const = 0;
};
