/*
 * Defines the interface's destructor out of line, with the default behaviour.
 */
#include "Interfaces/Interface_AssetUserData.h"

IInterface_AssetUserData::~IInterface_AssetUserData() = default;
