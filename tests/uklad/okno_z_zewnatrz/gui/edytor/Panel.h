/*
 * Empty class; its source includes okno/Akcje.h, which is reported as gui/edytor/Panel ->
 * gui/okno/Akcje.
 */
#pragma once
class Panel {};
