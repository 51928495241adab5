#include "Data/BuildData.h"
