/*
 * Brings up the modules and an editor world for each test, and turns the drawings of Details views
 * into values a test can compare. A test spawns actors, opens a view on them and draws it; the
 * finders then walk the categories and nested nodes of that drawing. The finders return pointers
 * into the drawing they were given, so a test has to keep the drawing in a variable while it uses
 * them. Teardown undoes the setup and copes with one that stopped halfway.
 */
#include "SlateTestSupport.h"

#include "Data/BuildData.h"
#include "Queue/BaseSpawn.h"

#include "Host/ScriptClassBuilder.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameplayTagsManager.h"
#include "IDetailsView.h"
#include "Modules/ModuleManager.h"
#include "PropertyEditorModule.h"
#include "Host/CodeGen.h"
#include "UObject/UObjectGlobals.h"

#include <dlfcn.h>

namespace VaroSlateTest
{
	const char* VisibilityName(const EVisibility& Visibility)
	{
		if (Visibility == EVisibility::Visible)
		{
			return "Visible";
		}
		if (Visibility == EVisibility::Hidden)
		{
			return "Hidden";
		}
		if (Visibility == EVisibility::Collapsed)
		{
			return "Collapsed";
		}
		return "another visibility";
	}

	FGameplayTag Tag(const TCHAR* Name)
	{
		return UGameplayTagsManager::Get().AddNativeGameplayTag(FName(Name));
	}

	// Two names A and B give (GameplayTags=((TagName="A"),(TagName="B"))), and an empty list gives
	// (GameplayTags=()). The names are inserted without escaping.
	FString ContainerText(const std::vector<const TCHAR*>& TagNames)
	{
		FString Text = TEXT("(GameplayTags=(");
		bool bFirst = true;
		for (const TCHAR* Name : TagNames)
		{
			Text += FString::Printf(TEXT("%s(TagName=\"%s\")"), bFirst ? TEXT("") : TEXT(","), Name);
			bFirst = false;
		}
		return Text + TEXT("))");
	}

	bool LoadEditorModule()
	{
#ifdef VAROTEST_EDITOR_LIBRARY
		// The reduced form is built beside the full one under the same library name; open it by its
		// path first, so that the module manager finds it loaded instead of the one beside this program.
		static void* const Library = dlopen(VAROTEST_EDITOR_LIBRARY, RTLD_NOW | RTLD_LOCAL);
		// The handle is a static local, so the library is opened once per process and later tests
		// reuse it.
		if (Library == nullptr)
		{
			ADD_FAILURE() << "cannot load " << VAROTEST_EDITOR_LIBRARY << ": " << dlerror();
			return false;
		}
#endif
		return FModuleManager::Get().LoadModule(EditorModuleName) != nullptr;
	}

	// ---- EditorModuleTest -------------------------------------------------------------------------

	void EditorModuleTest::SetUp()
	{
		ProcessNewlyLoadedUObjects();
		// As the editor starts: the game module, then the editor module, which loads the property
		// editor itself.
		ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("VaroSystem")), nullptr);
		Tag(SquareTagName);
		ASSERT_TRUE(LoadEditorModule());
		ASSERT_TRUE(FModuleManager::Get().IsModuleLoaded(PropertyEditorName));
		World = UWorld::CreateWorld(EWorldType::Editor, false);
	}

	void EditorModuleTest::TearDown()
	{
		// The fixture's references to the views go first, while the editor module is still loaded.
		Views.Empty();
		// The module may be absent here, either because SetUp stopped at a failed assertion or
		// because the test unloaded it itself.
		if (FModuleManager::Get().IsModuleLoaded(EditorModuleName))
		{
			FModuleManager::Get().UnloadModule(EditorModuleName);
		}
		if (World)
		{
			World->DestroyWorld(false);
		}
		// Set only if the test spawned a building. The class is removed after the world that holds
		// its actors has been destroyed, and the collection comes last, when these references are
		// gone.
		if (BuildingClass)
		{
			FScriptClassBuilder::RemoveScriptClass(BuildingClass);
		}
		CollectGarbage(RF_NoFlags);
	}

	FPropertyEditorModule& EditorModuleTest::GetPropertyEditor() const
	{
		return FModuleManager::LoadModuleChecked<FPropertyEditorModule>(PropertyEditorName);
	}

	ABaseSpawn* EditorModuleTest::SpawnSpawner(UClass* Class)
	{
		// Apart from each other, so that no spawn is refused for overlapping.
		const FVector Location(1000.f * World->PersistentLevel->Actors.Num(), 0.f, 0.f);
		// A null Class means ABaseSpawn itself. The offset grows with the number of actors in the
		// level: with three present, the next one is placed at x = 3000.
		return World->SpawnActor<ABaseSpawn>(Class ? Class : ABaseSpawn::StaticClass(), FTransform(Location));
	}

	AActor* EditorModuleTest::SpawnBuilding()
	{
		// Built on the first call and kept in the fixture, so all buildings of one test share a
		// class and can be selected together as the same type.
		if (!BuildingClass)
		{
			BuildingClass = FScriptClassBuilder(TEXT("/Game/Tests/BP_TestBuilding"), AActor::StaticClass())
								.AddVariable<FBuildDataCpp>(TEXT("BuildData"))
								.Build();
		}
		const FVector Location(1000.f * World->PersistentLevel->Actors.Num(), 0.f, 0.f);
		return World->SpawnActor<AActor>(BuildingClass, FTransform(Location));
	}

	TSharedRef<IDetailsView> EditorModuleTest::OpenView(const TArray<UObject*>& Objects)
	{
		TSharedRef<IDetailsView> View = GetPropertyEditor().CreateDetailView(FDetailsViewArgs());
		View->SetObjects(Objects);
		// The fixture holds a reference too, so the view stays open until TearDown even if the
		// caller drops its own.
		Views.Add(View);
		return View;
	}

	// ---- reading drawings ----------------------------------------------------------------------------

	const FDetailCategoryDrawing* FindCategory(const FDetailsViewDrawing& Drawing, const FString& Name)
	{
		for (const FDetailCategoryDrawing& Category : Drawing.Categories)
		{
			if (Category.Name == Name)
			{
				return &Category;
			}
		}
		return nullptr;
	}

	namespace
	{
		// Depth first, with a node tested before its children. It descends into nodes of every
		// kind, so a row is found inside a group as well as under another property. Paths are
		// compared with case because FString's own == ignores it.
		const FDetailNodeDrawing* FindRowIn(const TArray<FDetailNodeDrawing>& Nodes, const FString& Path)
		{
			for (const FDetailNodeDrawing& Node : Nodes)
			{
				if (Node.Kind == EDetailNodeKind::Property && Node.Path.Equals(Path, ESearchCase::CaseSensitive))
				{
					return &Node;
				}
				if (const FDetailNodeDrawing* Found = FindRowIn(Node.Children, Path))
				{
					return Found;
				}
			}
			return nullptr;
		}

		// Unlike FindRowIn, this does not go below a property: a struct row adds its own name but
		// not its fields' names, while a group adds only what it contains.
		void CollectPropertyNames(const TArray<FDetailNodeDrawing>& Nodes, std::vector<std::string>& OutNames)
		{
			for (const FDetailNodeDrawing& Node : Nodes)
			{
				if (Node.Kind == EDetailNodeKind::Property)
				{
					OutNames.push_back(ToUtf8(Node.Name));
				}
				else if (Node.Kind == EDetailNodeKind::Group)
				{
					CollectPropertyNames(Node.Children, OutNames);
				}
			}
		}
	} // namespace

	const FDetailNodeDrawing* FindRow(const FDetailsViewDrawing& Drawing, const FString& Path)
	{
		for (const FDetailCategoryDrawing& Category : Drawing.Categories)
		{
			if (const FDetailNodeDrawing* Found = FindRowIn(Category.Rows, Path))
			{
				return Found;
			}
		}
		return nullptr;
	}

	const FDetailNodeDrawing* FindGroup(
		const FDetailsViewDrawing& Drawing, const FString& Category, std::initializer_list<const TCHAR*> GroupPath)
	{
		const FDetailCategoryDrawing* Found = FindCategory(Drawing, Category);
		if (!Found)
		{
			return nullptr;
		}
		const TArray<FDetailNodeDrawing>* Level = &Found->Rows;
		const FDetailNodeDrawing* Group = nullptr;
		for (const TCHAR* Name : GroupPath)
		{
			// Cleared at each level, so that a missing inner name returns null and not the outer
			// group found before it. For {"Role", "RoleEvent"}, the second round searches only the
			// children of "Role". An empty path returns null even when the category exists.
			Group = nullptr;
			for (const FDetailNodeDrawing& Node : *Level)
			{
				if (Node.Kind == EDetailNodeKind::Group && Node.Name == Name)
				{
					Group = &Node;
					break;
				}
			}
			if (!Group)
			{
				return nullptr;
			}
			Level = &Group->Children;
		}
		return Group;
	}

	::testing::AssertionResult RowIs(const FDetailsViewDrawing& Drawing, const FString& Path, const EVisibility& Expected)
	{
		const FDetailNodeDrawing* Row = FindRow(Drawing, Path);
		if (!Row)
		{
			// The whole drawing goes into the message, so a wrong path can be told from a row that
			// was not laid out.
			return ::testing::AssertionFailure() << "no row " << ToUtf8(Path) << " in\n" << ToUtf8(Drawing.ToText(true));
		}
		if (Row->Visibility != Expected)
		{
			return ::testing::AssertionFailure() << ToUtf8(Path) << " is " << VisibilityName(Row->Visibility) << ", not "
												 << VisibilityName(Expected);
		}
		return ::testing::AssertionSuccess();
	}

	// Direct children only, groups included, so the result shows the structure under a node and
	// not just its fields.
	std::vector<std::string> ChildNames(const FDetailNodeDrawing& Node)
	{
		std::vector<std::string> Names;
		for (const FDetailNodeDrawing& Child : Node.Children)
		{
			Names.push_back(ToUtf8(Child.Name));
		}
		return Names;
	}

	std::vector<std::string> PropertyNamesIn(const FDetailCategoryDrawing& Category)
	{
		std::vector<std::string> Names;
		CollectPropertyNames(Category.Rows, Names);
		return Names;
	}
} // namespace VaroSlateTest
