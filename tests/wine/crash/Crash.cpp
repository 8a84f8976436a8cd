// A program that crashes at once: the tests' Wine environment must let it end, with its failure,
// rather than start a debugger for it and wait.
int main() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
