#include "Reflection/FlagNames.h"

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Script.h"

namespace
{
	template <typename TValue>
	struct TFlagName
	{
		TValue Value;
		const char* Name;
	};

#define VARO_FLAG(Prefix, Name) {Prefix##Name, #Name}

	const TFlagName<uint64_t> PropertyFlagNames[] = {
		VARO_FLAG(CPF_, Edit), VARO_FLAG(CPF_, ConstParm), VARO_FLAG(CPF_, BlueprintVisible),
		VARO_FLAG(CPF_, ExportObject), VARO_FLAG(CPF_, BlueprintReadOnly), VARO_FLAG(CPF_, Net),
		VARO_FLAG(CPF_, EditFixedSize), VARO_FLAG(CPF_, Parm), VARO_FLAG(CPF_, OutParm),
		VARO_FLAG(CPF_, ZeroConstructor), VARO_FLAG(CPF_, ReturnParm), VARO_FLAG(CPF_, DisableEditOnTemplate),
		VARO_FLAG(CPF_, Transient), VARO_FLAG(CPF_, Config), VARO_FLAG(CPF_, DisableEditOnInstance),
		VARO_FLAG(CPF_, EditConst), VARO_FLAG(CPF_, GlobalConfig), VARO_FLAG(CPF_, InstancedReference),
		VARO_FLAG(CPF_, DuplicateTransient), VARO_FLAG(CPF_, SaveGame), VARO_FLAG(CPF_, NoClear),
		VARO_FLAG(CPF_, ReferenceParm), VARO_FLAG(CPF_, BlueprintAssignable), VARO_FLAG(CPF_, Deprecated),
		VARO_FLAG(CPF_, IsPlainOldData), VARO_FLAG(CPF_, RepSkip), VARO_FLAG(CPF_, RepNotify),
		VARO_FLAG(CPF_, Interp), VARO_FLAG(CPF_, NonTransactional), VARO_FLAG(CPF_, EditorOnly),
		VARO_FLAG(CPF_, NoDestructor), VARO_FLAG(CPF_, AutoWeak), VARO_FLAG(CPF_, ContainsInstancedReference),
		VARO_FLAG(CPF_, AssetRegistrySearchable), VARO_FLAG(CPF_, SimpleDisplay), VARO_FLAG(CPF_, AdvancedDisplay),
		VARO_FLAG(CPF_, Protected), VARO_FLAG(CPF_, BlueprintCallable), VARO_FLAG(CPF_, BlueprintAuthorityOnly),
		VARO_FLAG(CPF_, TextExportTransient), VARO_FLAG(CPF_, NonPIEDuplicateTransient), VARO_FLAG(CPF_, ExposeOnSpawn),
		VARO_FLAG(CPF_, PersistentInstance), VARO_FLAG(CPF_, UObjectWrapper), VARO_FLAG(CPF_, HasGetValueTypeHash),
		VARO_FLAG(CPF_, NativeAccessSpecifierPublic), VARO_FLAG(CPF_, NativeAccessSpecifierProtected),
		VARO_FLAG(CPF_, NativeAccessSpecifierPrivate), VARO_FLAG(CPF_, SkipSerialization),
	};

	const TFlagName<uint32_t> FunctionFlagNames[] = {
		VARO_FLAG(FUNC_, Final), VARO_FLAG(FUNC_, RequiredAPI), VARO_FLAG(FUNC_, BlueprintAuthorityOnly),
		VARO_FLAG(FUNC_, BlueprintCosmetic), VARO_FLAG(FUNC_, Net), VARO_FLAG(FUNC_, NetReliable),
		VARO_FLAG(FUNC_, NetRequest), VARO_FLAG(FUNC_, Exec), VARO_FLAG(FUNC_, Native), VARO_FLAG(FUNC_, Event),
		VARO_FLAG(FUNC_, NetResponse), VARO_FLAG(FUNC_, Static), VARO_FLAG(FUNC_, NetMulticast),
		VARO_FLAG(FUNC_, UbergraphFunction), VARO_FLAG(FUNC_, MulticastDelegate), VARO_FLAG(FUNC_, Public),
		VARO_FLAG(FUNC_, Private), VARO_FLAG(FUNC_, Protected), VARO_FLAG(FUNC_, Delegate),
		VARO_FLAG(FUNC_, NetServer), VARO_FLAG(FUNC_, HasOutParms), VARO_FLAG(FUNC_, HasDefaults),
		VARO_FLAG(FUNC_, NetClient), VARO_FLAG(FUNC_, DLLImport), VARO_FLAG(FUNC_, BlueprintCallable),
		VARO_FLAG(FUNC_, BlueprintEvent), VARO_FLAG(FUNC_, BlueprintPure), VARO_FLAG(FUNC_, EditorOnly),
		VARO_FLAG(FUNC_, Const), VARO_FLAG(FUNC_, NetValidate),
	};

	const TFlagName<uint32_t> ClassFlagNames[] = {
		VARO_FLAG(CLASS_, Abstract), VARO_FLAG(CLASS_, DefaultConfig), VARO_FLAG(CLASS_, Config),
		VARO_FLAG(CLASS_, Transient), VARO_FLAG(CLASS_, MatchedSerializers), VARO_FLAG(CLASS_, ProjectUserConfig),
		VARO_FLAG(CLASS_, Native), VARO_FLAG(CLASS_, NoExport), VARO_FLAG(CLASS_, NotPlaceable),
		VARO_FLAG(CLASS_, PerObjectConfig), VARO_FLAG(CLASS_, ReplicationDataIsSetUp), VARO_FLAG(CLASS_, EditInlineNew),
		VARO_FLAG(CLASS_, CollapseCategories), VARO_FLAG(CLASS_, Interface), VARO_FLAG(CLASS_, CustomConstructor),
		VARO_FLAG(CLASS_, Const), VARO_FLAG(CLASS_, LayoutChanging), VARO_FLAG(CLASS_, CompiledFromBlueprint),
		VARO_FLAG(CLASS_, MinimalAPI), VARO_FLAG(CLASS_, RequiredAPI), VARO_FLAG(CLASS_, DefaultToInstanced),
		VARO_FLAG(CLASS_, TokenStreamAssembled), VARO_FLAG(CLASS_, HasInstancedReference), VARO_FLAG(CLASS_, Hidden),
		VARO_FLAG(CLASS_, Deprecated), VARO_FLAG(CLASS_, HideDropDown), VARO_FLAG(CLASS_, GlobalUserConfig),
		VARO_FLAG(CLASS_, Intrinsic), VARO_FLAG(CLASS_, Constructed), VARO_FLAG(CLASS_, ConfigDoNotCheckDefaults),
		VARO_FLAG(CLASS_, NewerVersionExists),
	};

	const TFlagName<uint32_t> StructFlagNames[] = {
		VARO_FLAG(STRUCT_, Native), VARO_FLAG(STRUCT_, IdenticalNative), VARO_FLAG(STRUCT_, HasInstancedReference),
		VARO_FLAG(STRUCT_, NoExport), VARO_FLAG(STRUCT_, Atomic), VARO_FLAG(STRUCT_, Immutable),
		VARO_FLAG(STRUCT_, AddStructReferencedObjects), VARO_FLAG(STRUCT_, RequiredAPI),
		VARO_FLAG(STRUCT_, NetSerializeNative), VARO_FLAG(STRUCT_, SerializeNative), VARO_FLAG(STRUCT_, CopyNative),
		VARO_FLAG(STRUCT_, IsPlainOldData), VARO_FLAG(STRUCT_, NoDestructor), VARO_FLAG(STRUCT_, ZeroConstructor),
		VARO_FLAG(STRUCT_, ExportTextItemNative), VARO_FLAG(STRUCT_, ImportTextItemNative),
		VARO_FLAG(STRUCT_, PostSerializeNative), VARO_FLAG(STRUCT_, SerializeFromMismatchedTag),
		VARO_FLAG(STRUCT_, NetDeltaSerializeNative), VARO_FLAG(STRUCT_, PostScriptConstruct),
		VARO_FLAG(STRUCT_, NetSharedSerialization), VARO_FLAG(STRUCT_, Trashed),
	};

#undef VARO_FLAG

	template <typename TValue, size_t N>
	std::vector<std::string> Describe(const TFlagName<TValue> (&Table)[N], TValue Flags)
	{
		std::vector<std::string> Names;
		for (const TFlagName<TValue>& Entry : Table)
		{
			if ((Flags & Entry.Value) == Entry.Value && Entry.Value != 0)
			{
				Names.push_back(Entry.Name);
			}
		}
		return Names;
	}
} // namespace

std::vector<std::string> DescribePropertyFlags(uint64_t Flags) { return Describe(PropertyFlagNames, Flags); }
std::vector<std::string> DescribeFunctionFlags(uint32_t Flags) { return Describe(FunctionFlagNames, Flags); }
std::vector<std::string> DescribeClassFlags(uint32_t Flags) { return Describe(ClassFlagNames, Flags); }
std::vector<std::string> DescribeStructFlags(uint32_t Flags) { return Describe(StructFlagNames, Flags); }

std::string JoinFlags(const std::vector<std::string>& Names)
{
	std::string Joined;
	for (const std::string& Name : Names)
	{
		if (!Joined.empty())
		{
			Joined += '|';
		}
		Joined += Name;
	}
	return Joined;
}
