// A parameter block for a function laid out from its properties, as a script caller builds one:
// members by name, the memory to hand to ProcessEvent.
#pragma once

#include "UObject/Class.h"
#include "UObject/StructOnScope.h"
#include "UObject/UnrealType.h"

namespace VaroTest
{
	class FParameterBlock : public FStructOnScope
	{
	public:
		explicit FParameterBlock(UFunction* InFunction)
			: FStructOnScope(InFunction)
			, Function(InFunction)
			, Memory(GetStructMemory())
		{
		}

		template <typename T>
		T& Get(const TCHAR* Name)
		{
			FProperty* Property = Function->FindPropertyByName(FName(Name));
			check(Property);
			return *Property->ContainerPtrToValuePtr<T>(Memory);
		}

		UFunction* Function;
		uint8* Memory;
	};
} // namespace VaroTest
