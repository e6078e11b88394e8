/*
 * Empty class sharing the node core/a/B with B.cpp, so the include of a/A.h there counts for both.
 */
#pragma once
class B {};
