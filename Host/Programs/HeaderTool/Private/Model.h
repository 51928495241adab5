// Plain description of one reflected header: what the parser read and what the later stages
// computed from it (flags, metadata). The JSON dump and the emitter read nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Host/ObjectFlagValues.h"
#include "Tokenizer.h"

namespace HeaderTool
{
	// Flag values of the object system, from the one list the host's enums are made from.
	namespace Flags
	{
#define HOST_TOOL_FLAG64(Prefix, Name, Value) constexpr uint64_t Prefix##Name = Value;
#define HOST_TOOL_FLAG32(Prefix, Name, Value) constexpr uint32_t Prefix##Name = Value;
#define HOST_TOOL_CPF(Name, Value) HOST_TOOL_FLAG64(CPF_, Name, Value)
#define HOST_TOOL_FUNC(Name, Value) HOST_TOOL_FLAG32(FUNC_, Name, Value)
#define HOST_TOOL_CLASS(Name, Value) HOST_TOOL_FLAG32(CLASS_, Name, Value)
#define HOST_TOOL_STRUCT(Name, Value) HOST_TOOL_FLAG32(STRUCT_, Name, Value)
		HOST_PROPERTY_FLAGS(HOST_TOOL_CPF)
		HOST_FUNCTION_FLAGS(HOST_TOOL_FUNC)
		HOST_CLASS_FLAGS(HOST_TOOL_CLASS)
		HOST_STRUCT_FLAGS(HOST_TOOL_STRUCT)
#undef HOST_TOOL_CPF
#undef HOST_TOOL_FUNC
#undef HOST_TOOL_CLASS
#undef HOST_TOOL_STRUCT
#undef HOST_TOOL_FLAG64
#undef HOST_TOOL_FLAG32

		// The class flags generated code carries (CLASS_SaveInCompiledInClasses).
		constexpr uint32_t CLASS_SaveInCompiledInClasses = CLASS_Abstract | CLASS_DefaultConfig
			| CLASS_GlobalUserConfig | CLASS_ProjectUserConfig | CLASS_Config | CLASS_Transient | CLASS_Native
			| CLASS_NotPlaceable | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults | CLASS_EditInlineNew
			| CLASS_CollapseCategories | CLASS_Interface | CLASS_DefaultToInstanced | CLASS_HasInstancedReference
			| CLASS_Hidden | CLASS_Deprecated | CLASS_HideDropDown | CLASS_Intrinsic | CLASS_Const
			| CLASS_MinimalAPI | CLASS_RequiredAPI | CLASS_MatchedSerializers | CLASS_NoExport;

		// Names of the set bits, lowest first, without the prefix ("Edit", "BlueprintVisible").
		std::vector<std::string> PropertyFlagNames(uint64_t Value);
		std::vector<std::string> FunctionFlagNames(uint32_t Value);
		std::vector<std::string> ClassFlagNames(uint32_t Value);
		std::vector<std::string> StructFlagNames(uint32_t Value);
	} // namespace Flags

	enum class EAccess
	{
		Public,
		Protected,
		Private,
	};
	const char* LexToString(EAccess Access);

	// Metadata of one field. Keys compare without regard to case, as names do; the first spelling
	// of a key is kept. Generated tables use GetSortedPairs().
	class FMetaData
	{
	public:
		using FPair = std::pair<std::string, std::string>;

		bool Contains(std::string_view Key) const { return Find(Key) != nullptr; }
		const std::string* Find(std::string_view Key) const;
		// Adds the key or replaces its value.
		void Set(std::string_view Key, std::string Value);
		void Remove(std::string_view Key);
		bool IsEmpty() const { return Pairs.empty(); }
		size_t Num() const { return Pairs.size(); }
		const std::vector<FPair>& GetPairs() const { return Pairs; }
		// Sorted by key, case-insensitively (ties by exact spelling).
		std::vector<FPair> GetSortedPairs() const;

	private:
		std::vector<FPair> Pairs;
	};

	// Case-insensitive comparison of ASCII names.
	bool EqualsIgnoreCase(std::string_view A, std::string_view B);
	bool LessIgnoreCase(std::string_view A, std::string_view B);

	// One item of a specifier list: Key, Key=Value, Key="Value" or Key=(A, B).
	struct FSpecifier
	{
		std::string Key;
		std::vector<std::string> Values;
		bool bHasValue = false;
		int Line = 0;
	};

	// One entry of meta=(...) or UMETA(...).
	struct FMetaEntry
	{
		std::string Key;
		std::string Value;
		int Line = 0;
	};

	// The contents of one reflection macro's parentheses.
	struct FSpecifierList
	{
		std::vector<FSpecifier> Specifiers;
		std::vector<FMetaEntry> Meta;

		bool HasMetaKey(std::string_view Key) const;
	};

	// The comment in front of a declaration, taken at the moment the engine's tool takes it.
	struct FCommentCapture
	{
		std::string Raw;              // the pending comment, verbatim (becomes Comment)
		std::string ToolTip;          // formatted (becomes ToolTip when not empty)
		bool bIsSuppressed = false;   // an explicit ToolTip was given: the comment is ignored
	};

	struct FPropertyModel
	{
		std::string Name;
		std::vector<std::string> TypeTokens;
		std::string TypeText;        // the member's type as written
		std::string ArrayDim;        // text inside [] for a C array, else empty
		bool bIsBitField = false;    // "uint8 bX : 1": one bit of an unsigned storage unit
		std::string DefaultValue;    // initializer as written, else empty
		EAccess Access = EAccess::Public;
		int Line = 0;
		FSpecifierList Specifiers;
		FCommentCapture Comment;

		// Computed by the specifier stage.
		uint64_t Flags = 0;
		FMetaData MetaData;
		std::string ReferencedClass; // class of T*, TSubclassOf<T>, TArray<T*>, ... (for ClassFunc)
	};

	struct FParamModel
	{
		std::string Name;
		std::vector<std::string> TypeTokens;   // as written, without UPARAM
		std::string TypeText;
		std::string StorageType;               // in the parameter struct: no top-level const and &
		bool bIsReference = false;
		bool bIsConst = false;                 // top-level const or pointer to const
		bool bIsReturnValue = false;
		std::string DefaultValue;              // C++ default argument as written
		FSpecifierList Specifiers;             // UPARAM(...)
		int Line = 0;

		// Computed by the specifier stage.
		uint64_t Flags = 0;
		FMetaData MetaData;
		std::string ReferencedClass;
	};

	enum class EFunctionKind
	{
		Native,             // plain C++ function
		NativeEvent,        // BlueprintNativeEvent: body in Name_Implementation
		ImplementableEvent, // BlueprintImplementableEvent: no C++ body
	};
	const char* LexToString(EFunctionKind Kind);

	struct FFunctionModel
	{
		std::string Name;
		int Line = 0;                          // line of UFUNCTION(
		int NameLine = 0;
		EAccess Access = EAccess::Public;
		std::vector<std::string> ReturnTypeTokens; // empty for void
		std::string ReturnTypeText;
		std::vector<FParamModel> Params;       // declared parameters in order
		std::optional<FParamModel> ReturnValue;
		bool bIsVirtual = false;
		bool bIsStatic = false;
		bool bIsConst = false;
		bool bHasBody = false;
		FSpecifierList Specifiers;
		FCommentCapture Comment;

		// Computed by the specifier stage.
		EFunctionKind Kind = EFunctionKind::Native;
		uint32_t Flags = 0;
		bool bHasCustomThunk = false;
		FMetaData MetaData;

		bool HasParmsStruct() const { return !Params.empty() || ReturnValue.has_value(); }
	};

	struct FEnumeratorModel
	{
		std::string Name;
		std::string Value;                     // "= value" as written, else empty
		int Line = 0;
		FSpecifierList Meta;                   // UMETA(...)
		FCommentCapture Comment;
	};

	enum class ECppForm
	{
		Regular = 0,
		Namespaced = 1,
		EnumClass = 2,
	};

	struct FEnumModel
	{
		std::string Name;
		std::string InnerName;                 // "Type" of namespace EFoo { enum Type {...}; }, else empty
		std::string UnderlyingType;            // empty when not given
		ECppForm CppForm = ECppForm::EnumClass;
		int Line = 0;                          // line of UENUM(
		FSpecifierList Specifiers;
		FCommentCapture Comment;
		std::vector<FEnumeratorModel> Enumerators;

		// Computed by the specifier stage; holds the enumerators' keys too ("E_X.DisplayName").
		FMetaData MetaData;
		bool bIsFlags = false;

		// The C++ type: "EFoo::Type" for a namespaced enum, the name otherwise.
		std::string GetCppType() const { return InnerName.empty() ? Name : Name + "::" + InnerName; }
		// The enum's own forward declaration and StaticEnum<> declaration need a fixed underlying type.
		bool CanBeDeclaredAhead() const { return CppForm != ECppForm::Namespaced && !UnderlyingType.empty(); }
		// "EEnum::E_X" for an enum class or a namespaced enum, "E_X" otherwise.
		std::string GetQualifiedName(const FEnumeratorModel& Enumerator) const;
	};

	struct FStructModel
	{
		std::string Name;
		std::string ApiMacro;
		std::string SuperName;                 // base struct, empty if none
		int Line = 0;                          // line of USTRUCT(
		int GeneratedBodyLine = 0;
		int GeneratedBodyEndLine = 0;
		FSpecifierList Specifiers;
		FCommentCapture Comment;
		std::vector<FPropertyModel> Properties;

		// Computed by the specifier stage.
		uint32_t Flags = 0;
		FMetaData MetaData;

		std::string GetNameWithoutPrefix() const { return Name.substr(1); }
	};

	struct FClassModel
	{
		std::string Name;
		std::string ApiMacro;
		std::string SuperName;
		int Line = 0;                          // line of UCLASS(
		int EndLine = 0;                       // line of its closing parenthesis
		int GeneratedBodyLine = 0;
		int GeneratedBodyEndLine = 0;
		bool bIsLegacyBody = false;            // GENERATED_UCLASS_BODY()
		FSpecifierList Specifiers;
		FCommentCapture Comment;
		std::vector<FPropertyModel> Properties;
		std::vector<FFunctionModel> Functions;
		// UINTERFACE: the U class, then the native interface class ("IInteractable") whose body the
		// generated code also declares.
		bool bIsInterface = false;
		std::string InterfaceName;
		std::string InterfaceApiMacro;
		int InterfaceGeneratedBodyLine = 0;
		int InterfaceGeneratedBodyEndLine = 0;
		bool bDeclaresDefaultConstructor = false;
		bool bDeclaresObjectInitializerConstructor = false;
		std::vector<std::string> DeclaredFunctionNames; // unreflected member functions (e.g. X_Implementation)

		// Computed by the specifier stage.
		uint32_t OwnFlags = 0;                 // from the class's own specifiers
		std::string ConfigName;
		std::string WithinClass;               // Within=, else empty (UObject)
		FMetaData MetaData;

		std::string GetNameWithoutPrefix() const { return Name.substr(1); }
		// (own flags | Native | MatchedSerializers | RequiredAPI with an API macro) & SaveInCompiledInClasses
		uint32_t GetCompiledInFlags() const;
		bool DeclaresFunction(std::string_view FunctionName) const;
	};

	// DECLARE_DYNAMIC_[MULTICAST_]DELEGATE[_RetVal][_<N>Param(s)](...): a delegate type whose
	// signature is a function of the package ("OnHit__DelegateSignature").
	struct FDelegateModel
	{
		std::string Name;                      // the C++ type, "FOnHit"
		std::string MacroName;                 // as written
		bool bIsMulticast = false;
		int Line = 0;
		FCommentCapture Comment;
		FFunctionModel Signature;              // parameters, return value, flags and metadata
	};

	struct FHeaderModel
	{
		std::string ModuleName;
		std::string ModuleRelativePath;        // "Public/Queue/Sample.h"
		std::string IncludePath;               // "Queue/Sample.h"
		std::string FileId;                    // "VaroSystem_Public_Queue_Sample_h"
		std::string BaseName;                  // "Sample"
		std::string ApiMacro;                  // "VAROSYSTEM_API"
		std::vector<FIncludeDirective> Includes;
		int GeneratedIncludeLine = 0;
		std::vector<FEnumModel> Enums;
		std::vector<FStructModel> Structs;
		std::vector<FClassModel> Classes;
		std::vector<FDelegateModel> Delegates;

		bool HasReflectedTypes() const
		{
			return !Enums.empty() || !Structs.empty() || !Classes.empty() || !Delegates.empty();
		}
		std::string GetPackageName() const { return "/Script/" + ModuleName; }
	};

	// Type analysis shared by the stages.
	namespace TypeText
	{
		// Joins type tokens with C++ spacing: "const FTransform&", "TMap<FName, int32>".
		std::string Join(const std::vector<std::string>& Tokens);
		// The class an object-like type refers to: "AActor" for AActor*, TSubclassOf<AActor>,
		// TArray<AActor*>, "UObject" for UClass*; empty for every other type.
		std::string FindReferencedClass(const std::vector<std::string>& Tokens);
		// True for names of the form UXxx / AXxx.
		bool IsObjectClassName(std::string_view Name);
	} // namespace TypeText
} // namespace HeaderTool
