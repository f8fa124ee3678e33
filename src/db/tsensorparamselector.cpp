/*
 * Gives the abstract selector's virtual destructor its one out-of-line definition.
 */
#include "tsensorparamselector.h"

TSensorParamSelector::~TSensorParamSelector() = default;
