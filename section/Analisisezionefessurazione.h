#pragma once
// The crack analysis of `AnalisiSezione` (declared with the section): the
// cracking data of a node and its crack width. Their records are kept with
// the stored results of each step, so they are the model's.

#include "model/RisultatiPassi.h"
