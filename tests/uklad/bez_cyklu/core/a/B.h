/*
 * Empty class that must not include a/A.h: A.cpp already includes this header, so that would close
 * a cycle.
 */
#pragma once
class B {};
