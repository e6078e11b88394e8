/*
 * Empty class whose header is the target of the edge core/a/B -> core/a/A, made by B.cpp.
 */
#pragma once
class A {};
