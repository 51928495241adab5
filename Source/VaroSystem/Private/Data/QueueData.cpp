#include "Data/QueueData.h"
