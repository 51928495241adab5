// FCacheTagHandle, the entry of the spawner layout's tag table: a reflected struct of the editor
// module with no reflected properties, copied member-wise.
#include "SlateTestSupport.h"

#include "Define/VaroDefine.h"

#include "IDetailsView.h"
#include "PropertyHandle.h"
#include "Queue/BaseSpawn.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

using namespace VaroSlateTest;

TEST_F(EditorModuleTest, CacheTagHandleIsAReflectedStructOfTheEditorModuleWithoutProperties)
{
	const UScriptStruct* Struct = FindObject<UScriptStruct>(nullptr, TEXT("/Script/VaroSystemSlate.CacheTagHandle"));
	ASSERT_NE(Struct, nullptr);
	// (Its exported accessors are checked on the library itself, by the module boundary test.)
	EXPECT_EQ(ToUtf8(Struct->GetOutermost()->GetName()), "/Script/VaroSystemSlate");
	EXPECT_TRUE(Struct->GetOutermost()->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_FALSE(TFieldIterator<FProperty>(Struct)) << "no reflected properties";

	// Only the header path, as the header tool records it; no tool tip, not a Blueprint type.
	std::vector<std::string> Keys;
	for (const TPair<FName, FString>& Entry : *Struct->GetMetaDataMap())
	{
		Keys.push_back(ToUtf8(Entry.Key.ToString()) + "=" + ToUtf8(Entry.Value));
	}
	EXPECT_EQ(Keys, (std::vector<std::string>{"ModuleRelativePath=Public/Define/VaroDefine.h"}));

	// The engine's struct operations: a real constructor and destructor, nothing custom.
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	ASSERT_NE(Ops, nullptr);
	EXPECT_FALSE(Ops->HasZeroConstructor());
	EXPECT_TRUE(Ops->HasDestructor());
	EXPECT_EQ(Ops->GetSize(), int32(sizeof(FCacheTagHandle)));
}
