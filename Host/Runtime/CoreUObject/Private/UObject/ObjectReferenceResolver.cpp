#include "Host/ObjectReferenceResolver.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <deque>
#include <string_view>
#include <unordered_map>

// The classes found so far, by the exact text that named them (the lookup ignores case, so another
// spelling is only another entry).
struct FScopedReferenceClassCache::FEntries
{
	std::unordered_map<std::basic_string_view<TCHAR>, UClass*> ClassesByName;
	std::deque<FString> Names; // what the keys view
	// The last name asked for (a key of ClassesByName), asked again at once by a run of references.
	std::basic_string_view<TCHAR> LastName;
	UClass* LastClass = nullptr;
};

namespace
{
	// Per thread, so a reader that installs its own resolver does not redirect imports running
	// elsewhere at the same time.
	FObjectReferenceResolver::FResolveFunction& InstalledResolver()
	{
		// Asked for every reference imported: initial exec, a plain thread-pointer access.
		thread_local FObjectReferenceResolver::FResolveFunction Resolver __attribute__((tls_model("initial-exec")));
		return Resolver;
	}

	thread_local FScopedReferenceClassCache::FEntries* OpenClassCache __attribute__((tls_model("initial-exec"))) = nullptr;

	UClass* LookUpClass(const TCHAR* Name, int32 Len)
	{
		// StaticFindObject wants a terminated name; class names are short.
		TCHAR Short[128];
		FString Long;
		const TCHAR* Terminated = Short;
		if (Len < int32(UE_ARRAY_COUNT(Short)))
		{
			FMemory::Memcpy(Short, Name, SIZE_T(Len) * sizeof(TCHAR));
			Short[Len] = 0;
		}
		else
		{
			Long = FString(Len, Name);
			Terminated = *Long;
		}
		return static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), ANY_PACKAGE, Terminated));
	}
} // namespace

UObject* FObjectReferenceResolver::Resolve(const FObjectReferenceRequest& Request)
{
	const FResolveFunction& Resolver = InstalledResolver();
	return Resolver ? Resolver(Request) : DefaultResolve(Request);
}

UObject* FObjectReferenceResolver::DefaultResolve(const FObjectReferenceRequest& Request)
{
	if (Request.Path.IsEmpty())
	{
		return nullptr;
	}
	const TCHAR* Path = *Request.Path;
	// Relative to the import context: a pasted actor's own components, "PersistentLevel.Actor_2"
	// seen from an actor of that level's world.
	for (UObject* Scope = Request.OwnerObject; Scope; Scope = Scope->GetOuter())
	{
		if (UObject* Found = StaticFindObject(nullptr, Scope, Path))
		{
			return Found;
		}
	}
	if (UObject* Found = StaticFindObject(nullptr, nullptr, Path))
	{
		return Found;
	}
	// A bare name anywhere: one of the required class if there is one, else whatever has the name
	// (which the property then rejects with a message naming its class).
	if (Request.RequiredClass)
	{
		if (UObject* Found = StaticFindObject(Request.RequiredClass, ANY_PACKAGE, Path))
		{
			return Found;
		}
	}
	return StaticFindObject(nullptr, ANY_PACKAGE, Path);
}

FObjectReferenceResolver::FResolveFunction FObjectReferenceResolver::SetResolver(FResolveFunction NewResolver)
{
	FResolveFunction Previous = MoveTemp(InstalledResolver());
	InstalledResolver() = MoveTemp(NewResolver);
	return Previous;
}

UClass* FObjectReferenceResolver::FindWrittenClass(const TCHAR* Name, int32 Len)
{
	if (Len <= 0)
	{
		return nullptr;
	}
	FScopedReferenceClassCache::FEntries* Cache = OpenClassCache;
	if (!Cache)
	{
		return LookUpClass(Name, Len);
	}
	const std::basic_string_view<TCHAR> Text(Name, SIZE_T(Len));
	if (Text == Cache->LastName)
	{
		return Cache->LastClass;
	}
	auto Found = Cache->ClassesByName.find(Text);
	if (Found == Cache->ClassesByName.end())
	{
		const FString& Key = Cache->Names.emplace_back(Len, Name);
		Found = Cache->ClassesByName.emplace(std::basic_string_view<TCHAR>(*Key, SIZE_T(Key.Len())), LookUpClass(Name, Len)).first;
	}
	Cache->LastName = Found->first;
	Cache->LastClass = Found->second;
	return Found->second;
}

FScopedReferenceClassCache::FScopedReferenceClassCache()
	: Entries(MakeUnique<FEntries>())
	, Previous(OpenClassCache)
{
	OpenClassCache = Entries.Get();
}

FScopedReferenceClassCache::~FScopedReferenceClassCache()
{
	OpenClassCache = Previous;
}

FScopedObjectReferenceResolver::FScopedObjectReferenceResolver(FObjectReferenceResolver::FResolveFunction Resolver)
	: Previous(FObjectReferenceResolver::SetResolver(MoveTemp(Resolver)))
{
}

FScopedObjectReferenceResolver::~FScopedObjectReferenceResolver()
{
	FObjectReferenceResolver::SetResolver(MoveTemp(Previous));
}
