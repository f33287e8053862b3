#pragma once

// Failed checks print their expression, place and message, then stop the process.
struct CORE_API FDebug
{
	[[noreturn]] static void AssertFailed(const char* Expression, const char* File, int Line, const char* Format, ...)
		__attribute__((format(printf, 4, 5)));
	[[noreturn]] static void Fatal(const char* Format, ...) __attribute__((format(printf, 1, 2)));
	static bool EnsureFailed(const char* Expression, const char* File, int Line);
};

#define check(Expr) \
	do { \
		if (!(Expr)) [[unlikely]] \
			FDebug::AssertFailed(#Expr, __FILE__, __LINE__, "%s", ""); \
	} while (0)
#define checkf(Expr, Format, ...) \
	do { \
		if (!(Expr)) [[unlikely]] \
			FDebug::AssertFailed(#Expr, __FILE__, __LINE__, Format __VA_OPT__(, ) __VA_ARGS__); \
	} while (0)
#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__, "%s", "")
#define ensure(Expr) ((Expr) || FDebug::EnsureFailed(#Expr, __FILE__, __LINE__))

// The body of a virtual function that every subclass must override but that the
// class itself cannot leave abstract; the trailing statements give the result
// the compiler asks for.
#define PURE_VIRTUAL(Func, ...) \
	{ \
		FDebug::Fatal("Pure virtual not implemented (%s)", #Func); \
		__VA_ARGS__ \
	}
