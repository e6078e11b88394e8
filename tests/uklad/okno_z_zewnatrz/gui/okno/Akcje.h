/*
 * Empty class included from two places: app/main.cpp is accepted, being outside gui/, while
 * edytor/Panel.cpp is reported.
 */
#pragma once
class Akcje {};
