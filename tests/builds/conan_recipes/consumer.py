"""The zelk consumer as a Conan 2 project: gruvel as a tool_requires, CMakeToolchain and
CMakeDeps as such projects write them; CMakeDeps also writes the config of a tool whose
recipe has Conan write it, with its build modules. EXPECTED_TABLES, in the environment, is
the file that check_tables compares its array with."""

import os

from conan import ConanFile
from conan.tools.cmake import CMake, CMakeDeps, CMakeToolchain, cmake_layout


class ZelkConan(ConanFile):
    name = "zelk"
    version = "0.1"
    settings = "os", "arch", "compiler", "build_type"

    def configure(self):
        # zelk is C: the C++ settings do not apply.
        self.settings.rm_safe("compiler.cppstd")
        self.settings.rm_safe("compiler.libcxx")

    def build_requirements(self):
        self.tool_requires("gruvel/[>=1.0 <2]")

    def layout(self):
        cmake_layout(self)

    def generate(self):
        toolchain = CMakeToolchain(self)
        toolchain.cache_variables["EXPECTED_TABLES"] = os.environ["EXPECTED_TABLES"]
        toolchain.generate()
        deps = CMakeDeps(self)
        deps.build_context_activated = ["gruvel"]
        deps.build_context_build_modules = ["gruvel"]
        deps.generate()

    def build(self):
        cmake = CMake(self)
        cmake.configure()
        cmake.build()
