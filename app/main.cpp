#include <cstdio>

#include "app/version.h"

int main() {
    std::puts(sb::VersionString());
    return 0;
}
