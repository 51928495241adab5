// ON_SCOPE_EXIT { ... };  runs the block when the enclosing scope ends.
#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

namespace ScopeExitSupport
{
	// Keeps a callable and runs it in the destructor. The macro supplies "+ [&]()", the user's
	// block completes the lambda, and operator+ deduces its type for the guard.
	template <typename FuncType>
	class TScopeGuard
	{
	public:
		explicit TScopeGuard(FuncType&& InFunc)
			: Func(MoveTempIfPossible(InFunc))
		{
		}
		TScopeGuard(TScopeGuard&&) = delete;
		TScopeGuard(const TScopeGuard&) = delete;
		TScopeGuard& operator=(const TScopeGuard&) = delete;
		~TScopeGuard() { Func(); }

	private:
		FuncType Func;
	};

	struct FScopeGuardSyntaxSupport
	{
		template <typename FuncType>
		TScopeGuard<FuncType> operator+(FuncType&& InFunc)
		{
			return TScopeGuard<FuncType>(Forward<FuncType>(InFunc));
		}
	};
} // namespace ScopeExitSupport

#define UE_PRIVATE_SCOPE_EXIT_JOIN(A, B) UE_PRIVATE_SCOPE_EXIT_JOIN_INNER(A, B)
#define UE_PRIVATE_SCOPE_EXIT_JOIN_INNER(A, B) A##B
#define ON_SCOPE_EXIT \
	const auto UE_PRIVATE_SCOPE_EXIT_JOIN(ScopeGuard_, __LINE__) = ::ScopeExitSupport::FScopeGuardSyntaxSupport() + [&]()
