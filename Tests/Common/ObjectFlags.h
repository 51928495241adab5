// The flags of objects and of reflected properties, functions, classes and structs, checked so that
// a failure names them (FlagNames.h):
//
//   EXPECT_TRUE(VaroTest::HasAllFlags(Property, CPF_Edit | CPF_BlueprintVisible));
//     fails with: missing CPF_BlueprintVisible (has CPF_Edit | CPF_ZeroConstructor)
//   EXPECT_TRUE(VaroTest::HasNoFlags(Function, FUNC_Native));
//   EXPECT_EQ(VaroTest::FlagsOf(Function), VaroTest::FunctionFlags(0x04020401u));
#pragma once

#include "FlagNames.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace VaroTest
{
	inline FObjectFlagSet FlagsOf(const UObjectBaseUtility* Object) { return {uint64_t(Object->GetFlags())}; }
	inline FPropertyFlagSet FlagsOf(const FProperty* Property) { return {uint64_t(Property->GetPropertyFlags())}; }
	inline FFunctionFlagSet FlagsOf(const UFunction* Function) { return {uint64_t(Function->FunctionFlags)}; }
	inline FClassFlagSet FlagsOf(const UClass* Class) { return {uint64_t(Class->GetClassFlags())}; }
	inline FStructFlagSet FlagsOf(const UScriptStruct* Struct) { return {uint64_t(Struct->StructFlags)}; }

	inline FObjectFlagSet FlagSet(EObjectFlags Flags) { return {uint64_t(Flags)}; }
	inline FPropertyFlagSet FlagSet(EPropertyFlags Flags) { return {uint64_t(Flags)}; }
	inline FFunctionFlagSet FlagSet(EFunctionFlags Flags) { return {uint64_t(Flags)}; }
	inline FClassFlagSet FlagSet(EClassFlags Flags) { return {uint64_t(Flags)}; }
	inline FStructFlagSet FlagSet(EStructFlags Flags) { return {uint64_t(Flags)}; }

	// Owner is an object, a property, a function, a class or a script struct, and Flags of its family
	// (a property with function flags does not compile). A class or struct is checked for its own
	// family's flags; its object flags through FlagsOf(static_cast<const UObjectBaseUtility*>(Type)).
	template <typename TOwner, typename TFlags>
	::testing::AssertionResult HasAllFlags(const TOwner* Owner, TFlags Required)
	{
		if (Owner == nullptr)
		{
			return ::testing::AssertionFailure() << "no object to hold " << Names(FlagSet(Required));
		}
		return HasAllFlags(FlagsOf(Owner), FlagSet(Required));
	}

	template <typename TOwner, typename TFlags>
	::testing::AssertionResult HasAnyFlags(const TOwner* Owner, TFlags Any)
	{
		if (Owner == nullptr)
		{
			return ::testing::AssertionFailure() << "no object to hold " << Names(FlagSet(Any));
		}
		return HasAnyFlags(FlagsOf(Owner), FlagSet(Any));
	}

	template <typename TOwner, typename TFlags>
	::testing::AssertionResult HasNoFlags(const TOwner* Owner, TFlags Forbidden)
	{
		if (Owner == nullptr)
		{
			return ::testing::AssertionFailure() << "no object to check for " << Names(FlagSet(Forbidden));
		}
		return HasNoFlags(FlagsOf(Owner), FlagSet(Forbidden));
	}
} // namespace VaroTest
