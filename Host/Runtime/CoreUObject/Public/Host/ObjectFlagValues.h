// The flag values of the object system (objects, properties, functions, classes and structs), one
// list per family: X(Name, Value) for each flag, lowest bit first. The object system's enums (UObject/ObjectMacros.h, UObject/Script.h), the header
// tool's model and varo-editor's flag names are all made from these lists, so a value is typed once.
// Standard C++ only: the header tool, which is built without the host, includes it too.
#pragma once

#include <cstdint>

// Holds five flag families as macros that take another macro, X, and apply it to one name and
// value pair after another. Nothing is emitted until a user expands a list, so the same text can
// yield enumerators in one place and table rows in another. The second half does the latter: a
// row-making macro is passed to each list in turn, filling one constant array per family. Because
// those arrays come straight from the lists, a flag added, renamed or moved in a list changes its
// array with no second edit. This family fills bits 0 to 27 without a gap.
#define HOST_OBJECT_FLAGS(X) \
	X(Public, 0x00000001u) \
	X(Standalone, 0x00000002u) \
	X(MarkAsNative, 0x00000004u) \
	X(Transactional, 0x00000008u) \
	X(ClassDefaultObject, 0x00000010u) \
	X(ArchetypeObject, 0x00000020u) \
	X(Transient, 0x00000040u) \
	X(MarkAsRootSet, 0x00000080u) \
	X(TagGarbageTemp, 0x00000100u) \
	X(NeedInitialization, 0x00000200u) \
	X(NeedLoad, 0x00000400u) \
	X(KeepForCooker, 0x00000800u) \
	X(NeedPostLoad, 0x00001000u) \
	X(NeedPostLoadSubobjects, 0x00002000u) \
	X(NewerVersionExists, 0x00004000u) \
	X(BeginDestroyed, 0x00008000u) \
	X(FinishDestroyed, 0x00010000u) \
	X(BeingRegenerated, 0x00020000u) \
	X(DefaultSubObject, 0x00040000u) \
	X(WasLoaded, 0x00080000u) \
	X(TextExportTransient, 0x00100000u) \
	X(LoadCompleted, 0x00200000u) \
	X(InheritableComponentTemplate, 0x00400000u) \
	X(DuplicateTransient, 0x00800000u) \
	X(StrongRefOnFrame, 0x01000000u) \
	X(NonPIEDuplicateTransient, 0x02000000u) \
	X(Dynamic, 0x04000000u) \
	X(WillBeLoaded, 0x08000000u)

// The only family that needs 64 bits, as its highest flag is bit 55. Keep masks in a 64-bit type:
// cut to 32 bits, RepNotify (0x100000000) and every flag after it become 0. The bits are not
// contiguous (0x1000 and 0x8000 are absent, for example), so a flag's value can't be worked out
// from its position in the list.
#define HOST_PROPERTY_FLAGS(X) \
	X(Edit, 0x0000000000000001ull) \
	X(ConstParm, 0x0000000000000002ull) \
	X(BlueprintVisible, 0x0000000000000004ull) \
	X(ExportObject, 0x0000000000000008ull) \
	X(BlueprintReadOnly, 0x0000000000000010ull) \
	X(Net, 0x0000000000000020ull) \
	X(EditFixedSize, 0x0000000000000040ull) \
	X(Parm, 0x0000000000000080ull) \
	X(OutParm, 0x0000000000000100ull) \
	X(ZeroConstructor, 0x0000000000000200ull) \
	X(ReturnParm, 0x0000000000000400ull) \
	X(DisableEditOnTemplate, 0x0000000000000800ull) \
	X(Transient, 0x0000000000002000ull) \
	X(Config, 0x0000000000004000ull) \
	X(DisableEditOnInstance, 0x0000000000010000ull) \
	X(EditConst, 0x0000000000020000ull) \
	X(GlobalConfig, 0x0000000000040000ull) \
	X(InstancedReference, 0x0000000000080000ull) \
	X(DuplicateTransient, 0x0000000000200000ull) \
	X(SaveGame, 0x0000000001000000ull) \
	X(NoClear, 0x0000000002000000ull) \
	X(ReferenceParm, 0x0000000008000000ull) \
	X(BlueprintAssignable, 0x0000000010000000ull) \
	X(Deprecated, 0x0000000020000000ull) \
	X(IsPlainOldData, 0x0000000040000000ull) \
	X(RepSkip, 0x0000000080000000ull) \
	X(RepNotify, 0x0000000100000000ull) \
	X(Interp, 0x0000000200000000ull) \
	X(NonTransactional, 0x0000000400000000ull) \
	X(EditorOnly, 0x0000000800000000ull) \
	X(NoDestructor, 0x0000001000000000ull) \
	X(AutoWeak, 0x0000004000000000ull) \
	X(ContainsInstancedReference, 0x0000008000000000ull) \
	X(AssetRegistrySearchable, 0x0000010000000000ull) \
	X(SimpleDisplay, 0x0000020000000000ull) \
	X(AdvancedDisplay, 0x0000040000000000ull) \
	X(Protected, 0x0000080000000000ull) \
	X(BlueprintCallable, 0x0000100000000000ull) \
	X(BlueprintAuthorityOnly, 0x0000200000000000ull) \
	X(TextExportTransient, 0x0000400000000000ull) \
	X(NonPIEDuplicateTransient, 0x0000800000000000ull) \
	X(ExposeOnSpawn, 0x0001000000000000ull) \
	X(PersistentInstance, 0x0002000000000000ull) \
	X(UObjectWrapper, 0x0004000000000000ull) \
	X(HasGetValueTypeHash, 0x0008000000000000ull) \
	X(NativeAccessSpecifierPublic, 0x0010000000000000ull) \
	X(NativeAccessSpecifierProtected, 0x0020000000000000ull) \
	X(NativeAccessSpecifierPrivate, 0x0040000000000000ull) \
	X(SkipSerialization, 0x0080000000000000ull)

// Flags combine by OR: the signature of a multicast delegate, Public | Delegate |
// MulticastDelegate, is 0x20000 | 0x100000 | 0x10000 = 0x130000. NetValidate takes the top bit of
// 32, so a signed 32-bit copy of a mask that has it turns negative.
#define HOST_FUNCTION_FLAGS(X) \
	X(Final, 0x00000001u) \
	X(RequiredAPI, 0x00000002u) \
	X(BlueprintAuthorityOnly, 0x00000004u) \
	X(BlueprintCosmetic, 0x00000008u) \
	X(Net, 0x00000040u) \
	X(NetReliable, 0x00000080u) \
	X(NetRequest, 0x00000100u) \
	X(Exec, 0x00000200u) \
	X(Native, 0x00000400u) \
	X(Event, 0x00000800u) \
	X(NetResponse, 0x00001000u) \
	X(Static, 0x00002000u) \
	X(NetMulticast, 0x00004000u) \
	X(UbergraphFunction, 0x00008000u) \
	X(MulticastDelegate, 0x00010000u) \
	X(Public, 0x00020000u) \
	X(Private, 0x00040000u) \
	X(Protected, 0x00080000u) \
	X(Delegate, 0x00100000u) \
	X(NetServer, 0x00200000u) \
	X(HasOutParms, 0x00400000u) \
	X(HasDefaults, 0x00800000u) \
	X(NetClient, 0x01000000u) \
	X(DLLImport, 0x02000000u) \
	X(BlueprintCallable, 0x04000000u) \
	X(BlueprintEvent, 0x08000000u) \
	X(BlueprintPure, 0x10000000u) \
	X(EditorOnly, 0x20000000u) \
	X(Const, 0x40000000u) \
	X(NetValidate, 0x80000000u)

// A name shared with another family does not share its value: Transient is 0x8 here, 0x40 for
// objects and 0x2000 for properties. Test a mask only against flags of its own family.
#define HOST_CLASS_FLAGS(X) \
	X(Abstract, 0x00000001u) \
	X(DefaultConfig, 0x00000002u) \
	X(Config, 0x00000004u) \
	X(Transient, 0x00000008u) \
	X(MatchedSerializers, 0x00000020u) \
	X(ProjectUserConfig, 0x00000040u) \
	X(Native, 0x00000080u) \
	X(NoExport, 0x00000100u) \
	X(NotPlaceable, 0x00000200u) \
	X(PerObjectConfig, 0x00000400u) \
	X(ReplicationDataIsSetUp, 0x00000800u) \
	X(EditInlineNew, 0x00001000u) \
	X(CollapseCategories, 0x00002000u) \
	X(Interface, 0x00004000u) \
	X(CustomConstructor, 0x00008000u) \
	X(Const, 0x00010000u) \
	X(LayoutChanging, 0x00020000u) \
	X(CompiledFromBlueprint, 0x00040000u) \
	X(MinimalAPI, 0x00080000u) \
	X(RequiredAPI, 0x00100000u) \
	X(DefaultToInstanced, 0x00200000u) \
	X(TokenStreamAssembled, 0x00400000u) \
	X(HasInstancedReference, 0x00800000u) \
	X(Hidden, 0x01000000u) \
	X(Deprecated, 0x02000000u) \
	X(HideDropDown, 0x04000000u) \
	X(GlobalUserConfig, 0x08000000u) \
	X(Intrinsic, 0x10000000u) \
	X(Constructed, 0x20000000u) \
	X(ConfigDoNotCheckDefaults, 0x40000000u) \
	X(NewerVersionExists, 0x80000000u)

// Each entry but the last ends in a backslash that joins it to the next line. A new last entry
// therefore needs one added to the line above it, or the list ends early and the leftover X(...)
// is read as ordinary code.
#define HOST_STRUCT_FLAGS(X) \
	X(Native, 0x00000001u) \
	X(IdenticalNative, 0x00000002u) \
	X(HasInstancedReference, 0x00000004u) \
	X(NoExport, 0x00000008u) \
	X(Atomic, 0x00000010u) \
	X(Immutable, 0x00000020u) \
	X(AddStructReferencedObjects, 0x00000040u) \
	X(RequiredAPI, 0x00000200u) \
	X(NetSerializeNative, 0x00000400u) \
	X(SerializeNative, 0x00000800u) \
	X(CopyNative, 0x00001000u) \
	X(IsPlainOldData, 0x00002000u) \
	X(NoDestructor, 0x00004000u) \
	X(ZeroConstructor, 0x00008000u) \
	X(ExportTextItemNative, 0x00010000u) \
	X(ImportTextItemNative, 0x00020000u) \
	X(PostSerializeNative, 0x00040000u) \
	X(SerializeFromMismatchedTag, 0x00080000u) \
	X(NetDeltaSerializeNative, 0x00100000u) \
	X(PostScriptConstruct, 0x00200000u) \
	X(NetSharedSerialization, 0x00400000u) \
	X(Trashed, 0x00800000u)

// Each family's flags by name (without the prefix: "Edit" for CPF_Edit), lowest bit first: the one
// name table the header tool, varo-editor and the tests' flag printers read.
namespace HostObjectFlagNames
{
	// An aggregate, so each row can be brace-initialised at compile time, value first. Swapping
	// the two members would break the rows the macro below produces.
	struct FNamedFlag
	{
		// Wide enough for the property family; the 32-bit values of the others are zero-extended,
		// so 0x80000000 stays positive.
		uint64_t Value;
		// Points to a string literal, which lives as long as the program and must not be freed.
		const char* Name;
	};

// X(Edit, 0x1ull) becomes {0x1ull, "Edit"}, followed by a comma that the initialiser list allows
// after its last row. The # operator quotes the name exactly as written, even if a macro of that
// name happens to be defined.
#define HOST_NAMED_FLAG(Name, Value) {Value, #Name},
	// The length is deduced from the list and no end marker row follows, so loop over the array
	// itself; a plain pointer to it loses the count. Being inline, the table is one object shared
	// by all the source files that include it, which needs C++17.
	inline constexpr FNamedFlag ObjectFlags[] = {HOST_OBJECT_FLAGS(HOST_NAMED_FLAG)};
	// Bits without a list entry have no row, so code that prints a mask by walking this table has
	// to handle leftover bits itself.
	inline constexpr FNamedFlag PropertyFlags[] = {HOST_PROPERTY_FLAGS(HOST_NAMED_FLAG)};
	// Native is 0x400 in this table, 0x80 in ClassFlags and 0x1 in StructFlags, so a lookup by
	// name has to start from the right table.
	inline constexpr FNamedFlag FunctionFlags[] = {HOST_FUNCTION_FLAGS(HOST_NAMED_FLAG)};
	inline constexpr FNamedFlag ClassFlags[] = {HOST_CLASS_FLAGS(HOST_NAMED_FLAG)};
	inline constexpr FNamedFlag StructFlags[] = {HOST_STRUCT_FLAGS(HOST_NAMED_FLAG)};
#undef HOST_NAMED_FLAG
} // namespace HostObjectFlagNames
