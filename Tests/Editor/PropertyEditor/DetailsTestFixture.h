// The fixture of the Details-panel tests: the property editor loaded by name, the reflected test
// types registered, objects made in a package of their own and freed afterwards, and the layouts a
// test registers withdrawn again. Helpers find nodes of a drawing by path or name.
#pragma once

#include "CoreMinimal.h"
#include "DetailTestTypes.h"
#include "Host/DetailsViewDrawing.h"
#include "IDetailsView.h"
#include "Host/OutputDeviceCapture.h"
#include "Modules/ModuleManager.h"
#include "PropertyEditorModule.h"
#include "UObject/Class.h"
#include "Host/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

// Readable failure messages for texts of the host.
inline void PrintTo(const FString& Text, std::ostream* Stream)
{
	*Stream << '"' << TCHAR_TO_UTF8(*Text) << '"';
}

class DetailsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FModuleManager::Get().LoadModule(TEXT("PropertyEditorTestTypes"));
		ProcessNewlyLoadedUObjects();
		Editor = &FModuleManager::LoadModuleChecked<FPropertyEditorModule>(TEXT("PropertyEditor"));
		static int32 PackageCount = 0;
		Package = CreatePackage(*FString::Printf(TEXT("/Temp/DetailsTest_%d"), PackageCount++));
	}

	void TearDown() override
	{
		Views.Empty();
		if (FModuleManager::Get().IsModuleLoaded(TEXT("PropertyEditor")))
		{
			FPropertyEditorModule& Module = FModuleManager::GetModuleChecked<FPropertyEditorModule>(TEXT("PropertyEditor"));
			for (const FName& Name : ClassLayouts)
			{
				Module.UnregisterCustomClassLayout(Name);
			}
			for (const FName& Name : TypeLayouts)
			{
				Module.UnregisterCustomPropertyTypeLayout(Name);
			}
		}
		Package->MarkPendingKill();
		CollectGarbage(RF_NoFlags);
	}

	template <class T>
	T* New(const TCHAR* Name)
	{
		return NewObject<T>(Package, T::StaticClass(), FName(Name));
	}

	void RegisterClassLayout(UClass* Class, FOnGetDetailCustomizationInstance Factory)
	{
		Editor->RegisterCustomClassLayout(Class->GetFName(), Factory);
		ClassLayouts.AddUnique(Class->GetFName());
	}

	void RegisterTypeLayout(UScriptStruct* Struct, FOnGetPropertyTypeCustomizationInstance Factory)
	{
		Editor->RegisterCustomPropertyTypeLayout(Struct->GetFName(), Factory);
		TypeLayouts.AddUnique(Struct->GetFName());
	}

	// A view as the level editor makes it: properties editable on defaults only are left out.
	TSharedRef<IDetailsView> OpenView(const TArray<UObject*>& Objects)
	{
		FDetailsViewArgs Args;
		Args.DefaultsOnlyVisibility = EEditDefaultsOnlyNodeVisibility::Hide;
		TSharedRef<IDetailsView> View = Editor->CreateDetailView(Args);
		View->SetObjects(Objects);
		Views.Add(View);
		return View;
	}

	TSharedRef<IDetailsView> OpenView(UObject* Object)
	{
		return OpenView(TArray<UObject*>{Object});
	}

	static const FDetailCategoryDrawing* FindCategory(const FDetailsViewDrawing& Drawing, const TCHAR* Name)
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

	// The first node (depth first) that Matches.
	template <typename PredicateType>
	static const FDetailNodeDrawing* FindNode(const TArray<FDetailNodeDrawing>& Nodes, PredicateType Matches)
	{
		for (const FDetailNodeDrawing& Node : Nodes)
		{
			if (Matches(Node))
			{
				return &Node;
			}
			if (const FDetailNodeDrawing* Found = FindNode(Node.Children, Matches))
			{
				return Found;
			}
		}
		return nullptr;
	}

	template <typename PredicateType>
	static const FDetailNodeDrawing* FindNode(const FDetailsViewDrawing& Drawing, PredicateType Matches)
	{
		for (const FDetailCategoryDrawing& Category : Drawing.Categories)
		{
			if (const FDetailNodeDrawing* Found = FindNode(Category.Rows, Matches))
			{
				return Found;
			}
		}
		return nullptr;
	}

	static const FDetailNodeDrawing* FindRow(const FDetailsViewDrawing& Drawing, const TCHAR* Path)
	{
		return FindNode(Drawing, [Path](const FDetailNodeDrawing& Node) { return Node.Kind == EDetailNodeKind::Property && Node.Path == Path; });
	}

	// The rows of a category or group as "name" strings, for comparing orders.
	static std::string Names(const TArray<FDetailNodeDrawing>& Nodes)
	{
		std::string Text;
		for (const FDetailNodeDrawing& Node : Nodes)
		{
			Text += (Text.empty() ? "" : ",") + std::string(*Node.Name);
		}
		return Text;
	}

	// Turns a failed check into an exception for the length of a scope.
	struct FCheckThrows
	{
		FCheckThrows()
			: Previous(FDebug::SetAssertFailedHook(&Throw))
		{
		}
		~FCheckThrows()
		{
			FDebug::SetAssertFailedHook(Previous);
		}
		static void Throw(const TCHAR* Message)
		{
			throw std::runtime_error(Message);
		}
		FDebug::FAssertFailedHook Previous;
	};

	FPropertyEditorModule* Editor = nullptr;
	UPackage* Package = nullptr;
	TArray<TSharedRef<IDetailsView>> Views;
	TArray<FName> ClassLayouts;
	TArray<FName> TypeLayouts;
};
