#pragma once
// A catalog UI header that reaches beside itself into the readers: the layer check must refuse it.
#include "readers/ISurveyFactory.h"
