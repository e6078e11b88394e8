/*
 * Empty class with no includes, so the edge core/a/A -> core/a/B comes from A.cpp alone.
 */
#pragma once
class A {};
