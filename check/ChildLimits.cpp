// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ChildLimits.h"

#include <QFile>

#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <limits>

namespace ChildLimits {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// The address space the program holds now, in bytes.
qint64 addressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 pages = statm.readLine().split(' ').value(0).toLongLong(&ok);
    return ok ? pages * sysconf(_SC_PAGESIZE) : -1;
}

void *runWork(void *work)
{
    (*static_cast<const std::function<void()> *>(work))();
    return nullptr;
}

} // namespace

void tieToParent()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

bool limitMemory(qint64 budget)
{
    // One heap for every thread: a thread's own arena would reserve 64 MiB
    // of address space on its first allocation.
    mallopt(M_ARENA_MAX, 1);
    if (Sanitized)
        return true;
    const qint64 now = addressSpace();
    if (now < 0)
        return false;
    const qint64 max = std::numeric_limits<qint64>::max() / 2;
    const qint64 limit = qMin(max, now + qint64(StackBytes) + qMin(budget, max / 2));
    const rlimit bound{rlim_t(limit), rlim_t(limit)};
    return setrlimit(RLIMIT_AS, &bound) == 0;
}

bool runOnBigStack(const std::function<void()> &work)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    pthread_t thread;
    const bool made = pthread_attr_setstacksize(&attributes, StackBytes) == 0
        && pthread_create(&thread, &attributes, runWork, const_cast<std::function<void()> *>(&work)) == 0;
    pthread_attr_destroy(&attributes);
    if (made)
        pthread_join(thread, nullptr);
    return made;
}

} // namespace ChildLimits
