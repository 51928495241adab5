// Table-driven checks of reflected enums and structs, shared by the data tests.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "Utf8.h"

#include <string>
#include <vector>

namespace VaroTest
{
	inline const TCHAR* const PackageName = TEXT("/Script/VaroSystem");


	// A value of a reflected struct, made the way the engine makes a new value: memory filled with
	// garbage first, so a field the struct fails to initialise shows up.
	class FStructValue
	{
	public:
		explicit FStructValue(const UScriptStruct* InStruct);
		~FStructValue();
		FStructValue(const FStructValue&) = delete;
		FStructValue& operator=(const FStructValue&) = delete;

		uint8* GetMemory() const { return Memory; }
		template <typename T>
		T& As() const
		{
			return *reinterpret_cast<T*>(Memory);
		}

	private:
		const UScriptStruct* Struct;
		uint8* Memory;
	};

	// The text the engine exports for a property of a container (no defaults to diff against).
	std::string ExportValue(const FProperty* Property, const void* Container);

	struct FEnumeratorRow
	{
		int64 Value;
		const char* Name;        // registered name, "EEnum::E_X"
		const char* ShortName;   // "E_X"
		const char* DisplayName; // what the Details panel and the Blueprint picker show
	};

	struct FEnumCase
	{
		const char* Name;    // registered name, also the C++ name
		UEnum* Enum;
		const char* ToolTip; // null: the enum has none
		std::vector<FEnumeratorRow> Enumerators;
	};

	// Checks registration, type-level metadata and every enumerator, then the hidden _MAX entry.
	void ExpectEnumMatches(const FEnumCase& Case);

	struct FPropertyRow
	{
		const char* Name;
		const char* CppType;
		const char* Category;
		const char* DisplayName; // the label, given or derived from the name
		const char* ToolTip;     // null: no tool tip
		EPropertyFlags Flags;    // compared under SpecifierFlagsMask
		const char* Default;     // exported text of a new value; null: checked by its own test
	};

	struct FStructCase
	{
		const char* Name; // registered name, without the F prefix
		UScriptStruct* Struct;
		const char* ToolTip; // null: the struct has none
		bool bHasInstancedReference;
		std::vector<FPropertyRow> Properties; // every reflected property, in declaration order
	};

	// Flags that follow from the declaration: edit and Blueprint access, C++ access, instancing.
	inline const EPropertyFlags SpecifierFlagsMask = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly
		| CPF_EditConst | CPF_DisableEditOnInstance | CPF_DisableEditOnTemplate | CPF_InstancedReference
		| CPF_ExportObject | CPF_PersistentInstance | CPF_ContainsInstancedReference | CPF_Protected
		| CPF_NativeAccessSpecifierPublic | CPF_NativeAccessSpecifierProtected | CPF_NativeAccessSpecifierPrivate;

	// EditAnywhere, BlueprintReadWrite, public.
	inline const EPropertyFlags EditAndBlueprint = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;

	// Checks registration, struct-level metadata and flags, and every property row against the
	// reflected properties (names, order, nothing missing, nothing extra).
	void ExpectStructMatches(const FStructCase& Case);
} // namespace VaroTest
