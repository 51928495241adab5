// IInterface_AssetUserData: objects that can carry extra user data records (components, levels).
// The host keeps no user data; the interface is there so the class hierarchy matches.
#pragma once

#include "CoreMinimal.h"

class ENGINE_API IInterface_AssetUserData
{
public:
	// Out of line: the vtable lives in Engine, not in every module with a component class.
	virtual ~IInterface_AssetUserData();
};
