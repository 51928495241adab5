#include "Data/RoleEvent.h"
