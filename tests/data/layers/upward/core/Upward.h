#pragma once
// A core header that reaches up into the readers: the layer check must refuse it.
#include <tessaline/readers/ISurveyFactory.h>
